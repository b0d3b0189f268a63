#pragma once
#include <QScrollBar>

// A scroll bar of the board: a click beside the thumb moves the view by
// its page step of 10 squares, but the thumb keeps the style's smallest
// length whatever the range, as a bar without a page size has it; a long
// thumb would pretend the view shows a share of the field it does not.
class BoardScrollBar : public QScrollBar {
    Q_OBJECT
public:
    BoardScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void initStyleOption(QStyleOptionSlider* option) const override;
};
