#!/usr/bin/python3
"""Writes the element-file fixtures with independent tools: openpyxl for the workbook, iconv for GBK."""
import os
import subprocess

import openpyxl

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
os.makedirs(here, exist_ok=True)

# Used range C3:E6: D3 is left empty mid-row, row 5 is wholly empty, then one more row.
wb = openpyxl.Workbook()
ws = wb.active
ws["C3"] = "SN-1"
ws["E3"] = "tail"
ws["C4"] = "B"
ws["D4"] = 42
ws["E4"] = "z"
ws["C6"] = "after gap"
wb.create_sheet("Ignored")["A1"] = "second sheet"
wb.save(os.path.join(here, "offset.xlsx"))

csv = "名称,数量\n螺丝,10\n\n垫片,,5\n"
gbk = subprocess.run(["iconv", "-f", "UTF-8", "-t", "GBK"], input=csv.encode("utf-8"),
                     stdout=subprocess.PIPE, check=True).stdout
with open(os.path.join(here, "parts_gbk.csv"), "wb") as f:
    f.write(gbk)

with open(os.path.join(here, "lines.txt"), "wb") as f:
    f.write("A\n\nB\r\n第三行\n".encode("utf-8"))

# Two far-apart cells: a used range of 26 x 50000 cells, more than a table may hold.
wb = openpyxl.Workbook()
ws = wb.active
ws["A1"] = "a"
ws["Z50000"] = "b"
wb.save(os.path.join(here, "sparse.xlsx"))
