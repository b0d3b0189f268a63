#pragma once
#include <QAbstractButton>
#include <QPixmap>

#include "Widgets/FocusMark.h"

// The bonus icon `Image2`: the picture of the first-aid case as a button.
// The mouse clicks it with the left button; the keyboard reaches it with
// Tab and presses it with Space or Return. It paints nothing but its
// picture, and the focus mark round it while the keyboard is on it.
class BonusButton : public QAbstractButton {
    Q_OBJECT
public:
    BonusButton(const QPixmap& picture, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QPixmap picture_;
    FocusMark focusMark_;
};
