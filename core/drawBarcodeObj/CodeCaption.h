#pragma once

#include "records/s_textAdditional.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>

// The human-readable line under a code shape, built in the code's unscaled source frame.
namespace CodeCaption {

enum class Shape { Barcode, TwoD };

// Rewrites the stored font file names into the installation's font folders.
void resolveFontPaths(s_textAdditional &param);

// The caption of text below code (a box in source units). For an EAN barcode eanDigits (the
// renderer's digit outlines in module units) is used in place of a new layout. The record's width
// and height receive the caption's size. why receives the reason a caption could not be drawn.
QPainterPath build(Shape shape, s_textAdditional &param, const QString &text, const QPainterPath &eanDigits,
                   const QRectF &code, QString *why);

} // namespace CodeCaption
