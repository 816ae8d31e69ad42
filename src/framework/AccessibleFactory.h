// Gives the framework's own controls their accessible interfaces (radio
// buttons, picture controls, edits, scroll bars, static texts, dialogs,
// windows made of a plain widget); Qt's own serve every other control.
#pragma once

namespace tavik {

class AccessibleFactory
{
public:
    // Installs the factory once; later calls do nothing.
    static void Install();
};

} // namespace tavik
