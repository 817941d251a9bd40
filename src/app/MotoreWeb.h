#pragma once

// Settings the embedded web engine reads when the application object is
// created; call before constructing QApplication. As root (the usual case on
// a headless build machine) the engine's sandbox refuses to start, and neither
// there nor on the offscreen platform is there a GPU worth using.
void preparaMotoreWeb();
