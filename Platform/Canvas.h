#pragma once
// A drawing surface, as the game's painters see it. The Qt side paints
// onto a QPainter; tests record the calls or paint into an image.
#include <cstdint>
#include <string>

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Colour, Colour) = default;
};

// The desktop's three button colours, fixed so that every machine (and
// every test) paints the bevels alike.
inline constexpr Colour kButtonFace{212, 208, 200};
inline constexpr Colour kButtonHighlight{255, 255, 255};
inline constexpr Colour kButtonShadow{128, 128, 128};
// The text on the fixed button face, fixed with it: dark, whatever colour
// the desktop gives its own text.
inline constexpr Colour kButtonText{0, 0, 0};
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kRed{255, 0, 0};

// The board's pictures, square, with a transparent background; 32 x 32 on
// the normal squares of 24 pixels. The contrast flag is the flag as the
// contrast option's grey covered squares need it.
enum class Picture { Flag = 0, Mine = 1, Spade = 2, ContrastFlag = 3 };
inline constexpr int kPictureSize = 32;

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void SetPenColour(Colour c) = 0;
    virtual void SetBrushColour(Colour c) = 0;
    virtual void SetFontColour(Colour c) = 0;
    // Right and bottom are exclusive, as the desktop draws rectangles.
    virtual void FrameRect(int left, int top, int right, int bottom) = 0;  // pen outline only
    virtual void FillRect(int left, int top, int right, int bottom) = 0;   // brush only
    virtual void Rectangle(int left, int top, int right,
                           int bottom) = 0;  // pen outline, brush inside
    virtual void Ellipse(int left, int top, int right,
                         int bottom) = 0;  // pen outline, brush inside
    // Text with its top-left corner at (x, y), on a background of the brush colour.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // The picture with its top-left corner at (x, y), `size` pixels square.
    virtual void DrawPicture(Picture picture, int x, int y, int size) = 0;
};
