#pragma once

// Links the map window's web map to the browser window (see base/Collegamenti).
void registraMappaWeb();
