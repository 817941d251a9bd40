#pragma once

class FrmDBFaunistico;

// The chorology window, created on first use and wired to the key's result
// monitor: after every rebuild of its lists the monitor, when shown, takes the focus.
FrmDBFaunistico* finestraCorologia();
