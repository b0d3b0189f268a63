/*
 * Answers the board controller's questions from two sources: the field gives squares and their
 * edge length, the view gives scroll position and size in pixels. Keys and clicks both end in the
 * mine toggle.
 */
#include "BenutzerFrm/Field/EditorSurface.h"

#include "BenutzerFrm/Field/EditorOperations.h"

std::uint8_t EditorSurface::Face(Square square) const {
    // A square outside the field reads as 0, the same value as EditorFace::Free.
    if (!EditorSquares(field_).Contains(square.column, square.row)) return 0;
    return static_cast<std::uint8_t>(EditorFaceOf(field_.EditorGrid(square.column, square.row)));
}

SquareArea EditorSurface::View() const {
    const PixelScroll at = view_.Position();
    return OutlinedSquaresInView(field_.SquarePixels, at.x, at.y, view_.ViewWidth(),
                                 view_.ViewHeight());
}

// Counts whole rows only: 100 pixels at 16 a square give 6.
int EditorSurface::PageRows() const { return view_.ViewHeight() / field_.SquarePixels; }

ScrollPositions EditorSurface::Scroll() const {
    const PixelScroll at = view_.Position();
    return {at.x, at.y};
}

void EditorSurface::ScrollToShow(Square square) {
    view_.ScrollTo(PixelScrollToShow(field_.SquarePixels, square, view_.Position(),
                                     view_.ViewWidth(), view_.ViewHeight(), view_.Maximum()));
}

BoardMove EditorSurface::Act(SquareKey, Square square) {
    // A square outside the field leaves everything as it was, and the move returned is the same.
    ToggleMineAt(field_, square);
    return {};
}

BoardMove EditorSurface::Click(MouseButton, BoardPixel pixel,
                               const std::function<void(Square)>& at) {
    ToggleMine(field_, pixel.x, pixel.y, at);
    return {};
}
