#pragma once

// Registers the converter of Access files with the data store: the first read
// of an Access file converts it into the cache, with a progress dialog while
// that runs.
void registraConversioneAccess();
