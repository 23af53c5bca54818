// Font sizes as the form designer gives them: points at 96 dots per inch,
// turned into the pixel heights the design was made with (10 pt = 13 px).
#pragma once

#include <QFont>
#include <QString>

#include "form_layout.h"

namespace toolkit {

using formlayout::PointsToPixels;

inline QFont DesignFont(const QString& face, int points) {
    QFont font(face);
    font.setPixelSize(PointsToPixels(points));
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace toolkit
