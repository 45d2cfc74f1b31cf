// The "MDI frame" demo: a frame with a File and a Window menu and three document windows
// inside it; the Window menu lists them, and a maximised one puts its buttons on the bar.
#pragma once

class TComponent;
class TForm;

// The frame, owned by Owner; its children are "Document 1" to "Document 3", the last active.
TForm* CreateMdiFrameDemo(TComponent* Owner);
