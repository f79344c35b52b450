/*
 * Keeps a JSON value as its compact dump, with bytes that are not UTF-8 replaced, and parses that
 * text again each time the value is asked for.
 */
#include "util/compacte_json.h"

#include "util/json_tekst.h"

namespace veltrano {

CompacteJson::CompacteJson(const Json& waarde)
    : tekst_(waarde.dump(-1, ' ', false, Json::error_handler_t::replace)) {}

Json CompacteJson::json() const {
    return json::leesTekst(tekst_);
}

} // namespace veltrano
