#pragma once
// A canvas that paints into a plain pixel array, so tests can read back
// exactly which pixel got which colour. Text and pictures are recorded.
#include <string>
#include <vector>

#include "Platform/Canvas.h"

class PixelCanvas : public Canvas {
public:
    struct Drawn {
        std::string what;  // the text, or "flag" / "mine" / "spade" / "contrast flag"
        int x = 0, y = 0;
        Colour colour;  // the font colour of a text
        int size = 0;   // a picture's edge
    };

    PixelCanvas(int width, int height, Colour background)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width * height), background) {}

    // Not clipped as Fill is: x and y must lie on the canvas.
    Colour At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    std::vector<Drawn> drawn;

    void SetPenColour(Colour c) override { pen_ = c; }
    void SetBrushColour(Colour c) override { brush_ = c; }
    void SetFontColour(Colour c) override { font_ = c; }
    void FrameRect(int l, int t, int r, int b) override {
        Fill(l, t, r, t + 1, pen_);
        Fill(l, b - 1, r, b, pen_);
        Fill(l, t, l + 1, b, pen_);
        Fill(r - 1, t, r, b, pen_);
    }
    void FillRect(int l, int t, int r, int b) override { Fill(l, t, r, b, brush_); }
    void Rectangle(int l, int t, int r, int b) override {
        FillRect(l, t, r, b);
        FrameRect(l, t, r, b);
    }
    void Ellipse(int l, int t, int r, int b) override {
        drawn.push_back({"ellipse", l, t, brush_});
        (void)r;
        (void)b;
    }
    void TextOut(int x, int y, const std::string& text) override {
        drawn.push_back({text, x, y, font_});
    }
    void DrawPicture(Picture p, int x, int y, int size) override {
        static const char* names[] = {"flag", "mine", "spade", "contrast flag"};
        drawn.push_back({names[static_cast<int>(p)], x, y, {}, size});
    }

private:
    void Fill(int l, int t, int r, int b, Colour c) {
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                if (x >= 0 && y >= 0 && x < width_ && y < height_)
                    pixels_[static_cast<std::size_t>(y * width_ + x)] = c;
    }
    int width_, height_;
    std::vector<Colour> pixels_;
    Colour pen_, brush_, font_;
};
