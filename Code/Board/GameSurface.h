#pragma once
// The main window's board as the board controller drives it: the running
// game's field, the scrolled view of it, and the game's moves.
#include "Code/Board/BoardController.h"
#include "Code/Rules/GameContext.h"

class GameSurface : public BoardSurface {
public:
    explicit GameSurface(GameContext& game) : game_(game), faces_(game) {}

    int Columns() const override;
    int Rows() const override;
    std::uint64_t FieldNumber() const override;
    std::uint8_t Face(Square square) const override;
    SquareArea View() const override;
    int PageRows() const override;
    ScrollPositions Scroll() const override;
    void ScrollToShow(Square square) override;
    const FaceGrid* Faces() const override { return &faces_; }
    BoardMove Act(SquareKey key, Square square) override;
    BoardMove Click(MouseButton button, BoardPixel pixel,
                    const std::function<void(Square)>& at) override;

private:
    // The running game's field as the spoken texts read it.
    class GameFaces : public FaceGrid {
    public:
        explicit GameFaces(const GameContext& game) : game_(game) {}
        int Columns() const override;
        int Rows() const override;
        SquareFace FaceAt(Square square) const override;

    private:
        const GameContext& game_;
    };

    GameContext& game_;
    GameFaces faces_;
};
