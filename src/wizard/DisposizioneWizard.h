#pragma once

#include "key/DisposizioneCaratteri.h"

struct CatalogoWizard;

// The characters view laid out from a wizard catalogue: questions as headings,
// each followed by its answers, by the same rules as the key's sections.
namespace DisposizioneWizard {

// Answers 1..NumeroStatiWizard, first question 1, offset 1000; headings only
// for questions with answers. Captions follow `carattereGrande`.
DisposizioneCaratteri::Disposizione DisponiChkWizard(const CatalogoWizard& catalogo, bool carattereGrande);

}  // namespace DisposizioneWizard
