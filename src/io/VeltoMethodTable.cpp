/*
 * Expands the method list into a constant table whose rows join a method's id, wire name and value
 * kind with a deliver() instance made for its callback. A caller finds a row by id or by name and
 * calls its deliver pointer with the decoded response. The template then takes the value out of
 * the variant and passes it to the handler with the status. Callbacks of the wrong shape and rows
 * out of order stop the build.
 */
#include "VeltoMethodTable.h"

#include "IBramletResponseHandler.h"
#include "VeltoResponseDecoder.h"
#include "WireProtocol.h"

#include <QLatin1StringView>

#include <iterator>
#include <type_traits>
#include <variant>

namespace {

using Id = VeltoMethodId;
using Kind = VeltoValueKind;
using H = IBramletResponseHandler;
namespace M = Wire::Method;

// Uses the kind's number as the index into VeltoValue, so both must keep the same order: Text is 1
// and selects the second alternative.
template <Kind K> using ValueOf = std::variant_alternative_t<static_cast<std::size_t>(K), VeltoValue>;

// The decoded value, or the type's default with BadResponse when the decoder
// produced another type than the method's kind (a decoder fault).
template <typename T>
const T& valueOf(const VeltoDecodedResponse& r, VeltoMethodId id, BramletResponseStatus& status)
{
    if (const T* value = std::get_if<T>(&r.value))
        return *value;
    qCCritical(lcVeltoResponseDecoder).noquote()
        << "The answer to" << VeltoMethodTable::method(id).name << "was not decoded as its method's kind";
    // Overwrites the caller's status, so the handler does not take the default value for a real
    // answer.
    status = BramletResponseStatus::BadResponse;
    // Static because a reference to it is returned, which must stay valid after the function ends.
    static const T empty{};
    return empty;
}

// Calls the callback of one row with the value its kind decodes to; a
// callback whose shape does not fit the kind does not compile.
template <Kind K, auto Callback> void deliver(H& handler, VeltoMethodId id, const VeltoDecodedResponse& r)
{
    using Shape = decltype(Callback);
    using Value = ValueOf<K>;
    // A copy, since the response is const and valueOf() may have to change the status.
    BramletResponseStatus status = r.status;
    // This shape receives the whole variant, so it fits every kind and needs no check of the type
    // held.
    if constexpr (std::is_same_v<Shape,
                                 void (H::*)(VeltoMethodId, BramletResponseStatus, const VeltoValue&)>) {
        (handler.*Callback)(id, status, r.value);
    } else if constexpr (std::is_same_v<Shape, void (H::*)(BramletResponseStatus)>) {
        static_assert(K == Kind::None, "a callback without a value answers a method without one");
        (handler.*Callback)(status);
    } else if constexpr (std::is_same_v<Shape, void (H::*)(BramletResponseStatus, bool, bool, bool, bool)>) {
        static_assert(K == Kind::Status, "the four status flags answer GetStatus");
        // Fetched in a statement of its own, before the call: valueOf() may change status, and the
        // order in which call arguments are evaluated is not fixed.
        const BramletStatusFlags flags = valueOf<BramletStatusFlags>(r, id, status);
        (handler.*Callback)(status, flags.batteryLow, flags.updating, flags.wifiConnected, flags.moduleReady);
    } else if constexpr (std::is_same_v<Shape, void (H::*)(BramletResponseStatus, const Value&)>) {
        const Value value = valueOf<Value>(r, id, status);
        (handler.*Callback)(status, value);
    } else {
        // As the last branch it catches all remaining shapes, so a callback that takes, say, an
        // int for a Text row fails here with a readable message.
        static_assert(std::is_same_v<Shape, void (H::*)(BramletResponseStatus, Value)>,
                      "the callback takes the value the row's kind decodes to");
        const Value value = valueOf<Value>(r, id, status);
        (handler.*Callback)(status, value);
    }
}

#define VELTO_METHOD_ROW(name, argument, valueKind, callback)                                                \
    VeltoMethod{Id::name, M::name, argument, Kind::valueKind, &deliver<Kind::valueKind, &H::callback>},
constexpr VeltoMethod table[] = {VELTO_METHODS(VELTO_METHOD_ROW)};
#undef VELTO_METHOD_ROW

// Row i must carry the id with value i; the first row that does not makes the result false.
constexpr bool indexedById()
{
    for (std::size_t i = 0; i < std::size(table); ++i) {
        if (static_cast<std::size_t>(table[i].id) != i)
            return false;
    }
    return true;
}
// method() indexes without searching, so a misplaced row would send an answer to another method's
// callback.
static_assert(indexedById(), "method table rows must follow VeltoMethodId");

} // namespace

std::span<const VeltoMethod> VeltoMethodTable::methods()
{
    return table;
}

const VeltoMethod& VeltoMethodTable::method(VeltoMethodId id)
{
    // The id must be one of the enumerators, because it is used directly as the index.
    return table[static_cast<std::size_t>(id)];
}

const VeltoMethod* VeltoMethodTable::find(const QString& name)
{
    // The returned pointer refers to the constant table, so it stays valid for the whole run and
    // must not be deleted.
    for (const VeltoMethod& entry : table) {
        if (name == QLatin1StringView(entry.name))
            return &entry;
    }
    return nullptr;
}
