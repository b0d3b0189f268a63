#pragma once
// The field editor's box as the board controller drives it: the editor's
// field, the box's pixel-scrolled view, and the mine toggle.
#include "BenutzerFrm/Field/EditorField.h"
#include "BenutzerFrm/Field/EditorSquares.h"
#include "Code/Board/BoardController.h"

// The box's view, which only the window knows: where it is scrolled to, how
// far it can scroll, and how large it is, in pixels.
class EditorView {
public:
    virtual ~EditorView() = default;
    virtual PixelScroll Position() const = 0;
    virtual PixelScroll Maximum() const = 0;
    virtual int ViewWidth() const = 0;
    virtual int ViewHeight() const = 0;
    virtual void ScrollTo(PixelScroll position) = 0;
};

class EditorSurface : public BoardSurface {
public:
    EditorSurface(EditorField& field, EditorView& view) : field_(field), view_(view) {}

    int Columns() const override { return field_.EditorColumns; }
    int Rows() const override { return field_.EditorRows; }
    std::uint64_t FieldNumber() const override { return field_.FieldNumber; }
    std::uint8_t Face(Square square) const override;
    SquareArea View() const override;
    int PageRows() const override;
    ScrollPositions Scroll() const override;
    void ScrollToShow(Square square) override;
    // Every key toggles the mine, as every mouse button does.
    BoardMove Act(SquareKey key, Square square) override;
    BoardMove Click(MouseButton button, BoardPixel pixel,
                    const std::function<void(Square)>& at) override;

private:
    EditorField& field_;
    EditorView& view_;
};
