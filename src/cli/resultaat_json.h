#pragma once

#include "json_schrijver.h"
#include "models/resultaten.h"
#include "util/json.h"

#include <string>

namespace veltrano::cli {

// The result of one calculation as a JSON object: the 49 fields in declaration order, keyed by field name.
// Optional fields without a value are null; `kabel` is the cable's JSON object; `maatgevendePositie` is
// [column, layer]; reals are JSON numbers that read back as the same value (whole values keep their
// decimal point, 400.0) and null when not finite; `fouten` and `waarschuwingen` are arrays of texts.
Json resultaatNaarJson(const Resultaten& resultaten);

// The same object written as text, as the schrijver writes resultaatNaarJson(resultaten): both come
// from one list of fields. With a name (a circuit of a cable schedule), the key "naam" follows the
// fields.
void schrijfResultaat(JsonSchrijver& schrijver, const Resultaten& resultaten,
                      const std::string* naam = nullptr);

} // namespace veltrano::cli
