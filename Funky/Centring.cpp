/*
 * Places a window in the middle of another window or of the screen, using the sizes at the moment
 * of the call, so any resizing must come first.
 */
#include "Funky/Funky.h"

void CentreWindow(Funky& funky, const WindowGeometry* reference, WindowGeometry& window, int dx,
                  int dy) {
    // C++ integer division truncates toward zero, as the layout rules ask.
    if (reference != nullptr) {
        // A window wider than the reference gives a negative half and sticks out equally on both
        // sides, to within a pixel.
        window.SetLeft((reference->Width() - window.Width()) / 2 + reference->Left() + dx);
        window.SetTop((reference->Height() - window.Height()) / 2 + reference->Top() + dy);
        return;
    }
    const ScreenSize screen = funky.platform.screen.Size();
    window.SetLeft((screen.width - window.Width()) / 2 + dx);
    window.SetTop((screen.height - window.Height()) / 2 + dy);
}
