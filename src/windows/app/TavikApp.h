// The application object: runs the main window and ends the program when
// the window ends. Nothing is read at start or kept at the end.
#pragma once

namespace tavik {

class CTavikApp
{
public:
    // Runs the main window modally; returns false, so the program then ends.
    bool InitInstance();
};

} // namespace tavik
