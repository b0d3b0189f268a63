#pragma once
// What the field editor does to its field and to the running game, without
// any toolkit: the window hands its edits' texts and mouse positions in and
// shows the messages that come back.
#include <functional>
#include <string>

#include "BenutzerFrm/Field/EditorField.h"
#include "Code/Board/SquareGeometry.h"
#include "Code/Rules/GameContext.h"

// The editor's field when the window is created: 30 x 20 squares with 25
// mines at random.
void InitEditorField(EditorField& field, Funky& funky);

// Rebuilds EditorGrid for the field's size: every playing square covered,
// no mine, Changed 1, then EditorMines mines on distinct random squares.
// A size outside 1..250 is first brought inside it and a mine count into
// 0..squares, so the result is always a field the game can play and the
// count always matches the mined squares.
void RegenerateEditorGrid(EditorField& field, Funky& funky);

// Puts a mine on the square or takes its mine away, keeps EditorMines in
// step and marks the square changed. A square outside the field changes
// nothing and gives false.
bool ToggleMineAt(EditorField& field, Square square);

// A mouse release at pixel (x, y) of the editor's paint box, whatever the
// button: the pixel becomes a square here, which is handed to `at` (when
// given), and the square's mine is toggled. A release outside the playing
// squares (the last pixel column or row of the box, or anywhere off the
// box after a drag) changes nothing and gives false.
bool ToggleMine(EditorField& field, int x, int y, const std::function<void(Square)>& at = {});

// The texts of "OK".
inline constexpr const char* kOnlyNumbers = "Nur Zahlen !";
inline constexpr const char* kTooManyMines = "Es können nicht mehr Bomben wie Felder sein !";
// After loading a field file whose mode line marks an ascending game.
inline constexpr const char* kAscendingGameFile = "Die ist ein Steigernungsspiel !";

// "OK": takes the three edits' texts as width, height and mine count and
// rebuilds the field with fresh mines. A text that is not a whole number
// (an empty one included) leaves the field exactly as it was and asks for
// numbers. A side below 1 becomes 1 and one above 250 becomes 250, a
// negative count 0, all without a word; more mines than squares are
// lowered to the number of squares with a message. True when the field was
// rebuilt from the numbers.
bool TakeOverNumbers(EditorField& field, Funky& funky, const std::string& columnsText,
                     const std::string& rowsText, const std::string& minesText);

// "Laden" after the file dialog: reads the field file into the editor's
// field (a file that cannot be read leaves through an exception with the
// field as it was). A file whose mode line marks an ascending game is
// announced, and the editor then closes: true.
bool LoadEditorField(EditorField& field, GameContext& game, const std::string& path);

// "Übernehmen": the editor's field becomes the game's field. Size and mine
// count are copied, the flag counters and the mine bonus start afresh,
// every playing square is copied as it stands, and the field is started
// without generating (which refits the main window and stops a reveal
// that is pausing), then the whole board is painted again (through a live
// report, as the refit has it painted). GameMode and Solved stay.
void ApplyEditorField(const EditorField& field, GameContext& game);

// The whole number in text: an optional sign and decimal digits, nothing
// else, within the 32-bit range. False for anything else, "" included.
bool ParseWholeNumber(const std::string& text, std::int32_t& value);
