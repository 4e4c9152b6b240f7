// The training digits, rendered from installed fonts at build time by scangrid-glyphs and
// compiled into the converter.
#pragma once

namespace gridlark::scangrid {

/// Number of training glyphs.
extern const int TrainingGlyphCount;
/// TrainingGlyphCount rows of GlyphFeatureCount bytes, each a feature scaled to 0..255.
extern const unsigned char TrainingGlyphFeatures[];
/// The digit (1..9) of each row.
extern const unsigned char TrainingGlyphDigits[];

}  // namespace gridlark::scangrid
