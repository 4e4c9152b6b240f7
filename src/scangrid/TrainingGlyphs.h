// The training digits, rendered from installed fonts at build time by scangrid-glyphs and
// compiled into the converter. They are kept, and compared, in a reduced space: the first
// TrainingComponentCount principal components of their shapes (GlyphShape), which hold nearly
// all of their variation at a twentieth of the cost of a comparison.
#pragma once

namespace gridlark::scangrid {

/// The dimensions of the reduced space.
inline constexpr int TrainingComponentCount = 64;
/// The coordinates are stored as whole numbers: the coordinate times this. They are kept as
/// floats, which the classifier compares where they lie in the program, without a copy.
inline constexpr float TrainingCoordinateScale = 4096;

/// Number of training glyphs.
extern const int TrainingGlyphCount;
/// The mean training shape: GlyphShapeCount values.
extern const float TrainingGlyphMean[];
/// TrainingComponentCount rows of GlyphShapeCount values: the principal directions, longest first.
extern const float TrainingGlyphComponents[];
/// TrainingGlyphCount rows of TrainingComponentCount values: each glyph's coordinates along the
/// principal directions, times TrainingCoordinateScale.
extern const float TrainingGlyphCoordinates[];
/// The digit (1..9) of each row.
extern const unsigned char TrainingGlyphDigits[];

}  // namespace gridlark::scangrid
