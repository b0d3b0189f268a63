#pragma once
#include <QPixmap>
#include <QPushButton>

#include "Widgets/FocusMark.h"

// A button with a picture left of its caption and a fixed number of pixels
// between the two, whatever the style: the style draws the button's face,
// frame and focus, and the button lays out the picture and the caption
// itself, the pair centred in the button's contents. With the keyboard's
// focus it carries the focus mark inside its frame.
class PictureButton : public QPushButton {
    Q_OBJECT
public:
    PictureButton(const QString& caption, const QPixmap& picture, int gap, QWidget* parent);

    int Gap() const { return gap_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int CaptionWidth() const;
    int gap_;
    FocusMark focusMark_;
};
