#pragma once

namespace tavirel {

// The program keeps exactly seven notes, in fixed slots numbered 1 to 7: the notes file's
// prefixes N1! to N7!, the settings' DatN1 to DatN7 and Titre 1 to Titre 7, the seven pages.
inline constexpr int noteCount = 7;

} // namespace tavirel
