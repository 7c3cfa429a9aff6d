#!/usr/bin/python3
"""Writes the workbook fixtures with independent writers (openpyxl and a hand-built package)."""
import os
import zipfile

import openpyxl

here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")

# Shared strings and numbers; B3 is an empty string cell, and row 4 holds data after it.
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Serials"
ws.append(["SN-001", 12, "Ω unicode"])
ws.append(["SN-002", 2.5, "x\"y"])
ws.append(["SN-003", "", "after empty"])
ws.append(["SN-004", 7, "last"])
other = wb.create_sheet("Ignored")
other["A1"] = "second sheet"
wb.save(os.path.join(here, "serials.xlsx"))

# Shared strings (one rich, one with a phonetic hint), no dimension element, first sheet stored under a non-default part name.
content_types = """<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/data.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
</Types>"""
rels = """<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>"""
workbook = """<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Only" sheetId="1" r:id="rId7"/></sheets>
</workbook>"""
workbook_rels = """<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/data.xml"/>
</Relationships>"""
sheet = """<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="b"><v>1</v></c></row>
<row r="2"><c r="A2" t="s"><v>1</v></c><c r="B2"><v>3</v></c></row>
</sheetData>
</worksheet>"""
shared = """<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">
<si><t>alpha</t><rPh sb="0" eb="1"><t>HINT</t></rPh></si>
<si><r><t>be</t></r><r><rPr><b/></rPr><t>ta</t></r></si>
</sst>"""
with zipfile.ZipFile(os.path.join(here, "shared.xlsx"), "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", content_types)
    z.writestr("_rels/.rels", rels)
    z.writestr("xl/workbook.xml", workbook)
    z.writestr("xl/_rels/workbook.xml.rels", workbook_rels)
    z.writestr("xl/worksheets/data.xml", sheet)
    z.writestr("xl/sharedStrings.xml", shared)
