#pragma once
// The main window's board as the board controller drives it: the running
// game's field, the scrolled view of it, and the game's moves.
#include <optional>
#include <string>

#include "Code/Board/BoardController.h"
#include "Code/Rules/GameContext.h"

// The sound of a move's outcome, for a player who turned them on: an
// opened number, an empty square, a flood, a flag set; none for anything
// else (a mine, a solved field and the like have cues of their own). Each
// plays after the click's "highlite".
std::optional<std::string> OutcomeCue(SquareFace before, SquareFace after, const BoardMove& move);
// The sound of a move against the field's edge.
inline constexpr const char* kEdgeCue = "Rand";

// A game's field as the spoken texts read it.
class GameFaces : public FaceGrid {
public:
    explicit GameFaces(const GameState& state) : state_(state) {}
    int Columns() const override { return state_.Columns; }
    int Rows() const override { return state_.Rows; }
    SquareFace FaceAt(Square square) const override;

private:
    const GameState& state_;
};

class GameSurface : public BoardSurface {
public:
    explicit GameSurface(GameContext& game) : game_(game), faces_(game.state) {}

    int Columns() const override;
    int Rows() const override;
    std::uint64_t FieldNumber() const override;
    std::uint8_t Face(Square square) const override;
    SquareArea View() const override;
    int PageRows() const override;
    ScrollPositions Scroll() const override;
    void ScrollToShow(Square square) override;
    void AtEdge() override;
    const FaceGrid* Faces() const override { return &faces_; }
    BoardMove Act(SquareKey key, Square square) override;
    BoardMove Click(MouseButton button, BoardPixel pixel,
                    const std::function<void(Square)>& at) override;

private:
    // Plays the outcome's sound, when the player turned them on, for a
    // move on the square, which showed `before`, on the field `field`.
    void SoundOutcome(Square square, SquareFace before, std::uint64_t field, const BoardMove& move);

    GameContext& game_;
    GameFaces faces_;
};
