#pragma once

// Drawing kind of a shape and of a drawing tool. 1 and 17 name nothing; group is only reported.
// Scoped: names such as select, line and text would clash with C library functions.
enum class DrawShape : int {
    select = 0,
    line = 2,
    rect = 3,
    rectRound = 4,
    ellipse = 5,
    bezier = 6,
    polygon = 7,
    polyline = 8,
    text = 9,
    qrcode = 10,
    barcode = 11,
    img = 12,
    dxf = 13,
    plt = 14,
    delay = 15,
    textM = 16,
    group = 18,
    model3D = 19,
    cimg = 20,
};
