// quorvant_app: the application object; InitInstance runs the main dialog.
#pragma once

class quorvant_app {
public:
    // Runs the main dialog modally and returns false, which ends the application.
    // No setting is read or written.
    bool InitInstance();
};
