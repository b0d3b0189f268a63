#include "MainFrm/BonusButton.h"

#include <QKeyEvent>
#include <QPainter>

BonusButton::BonusButton(const QPixmap& picture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    // Tab brings the focus; a mouse click leaves it where it is.
    setFocusPolicy(Qt::TabFocus);
}

QSize BonusButton::sizeHint() const { return picture_.deviceIndependentSize().toSize(); }

void BonusButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    focusMark_.Paint(painter, *this, rect());
}

void BonusButton::focusInEvent(QFocusEvent* event) {
    focusMark_.FocusIn(event->reason());
    QAbstractButton::focusInEvent(event);
}

void BonusButton::keyPressEvent(QKeyEvent* event) {
    // Space is the button's own key; Return and Enter press it too, once
    // for a held key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
    {
        if (!event->isAutoRepeat()) click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
