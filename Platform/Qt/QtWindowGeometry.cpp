#include "Platform/Qt/QtWindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

int QtWindowGeometry::MenuHeight() const {
    return menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
}

void QtWindowGeometry::SetSize(int width, int height) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        width = std::min(width, screen->size().width());
        height = std::min(height, screen->size().height());
    }
    window_.resize(std::max(width - kFrameWidth, 1),
                   std::max(height - kFrameHeight - MenuAdjust(), 1));
}
