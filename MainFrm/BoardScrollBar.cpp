#include "MainFrm/BoardScrollBar.h"

#include <QStyleOptionSlider>

BoardScrollBar::BoardScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

// The style sizes the thumb from the page step it is given: with none, it
// takes its minimum length. Painting and hit-testing both go through here;
// the bar's own page step still serves the clicks beside the thumb.
void BoardScrollBar::initStyleOption(QStyleOptionSlider* option) const {
    QScrollBar::initStyleOption(option);
    option->pageStep = 0;
}
