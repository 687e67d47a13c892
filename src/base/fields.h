#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

// A record names each field once; JSON, the server's field map and the table file all walk that
// one list, in the order written:
//
//     struct CardVo {
//         RECORD(CardVo);
//         int FIELD(id);
//         int FIELD(level, 1);
//         std::vector<int> FIELD(team, std::vector<int>(5));
//         bool seen = false;  // an ordinary member: not saved
//     };
//
// A derived record opens with RECORD_EXTENDS(Derived, Base); the base's fields come first.

template <int Index>
struct FieldIndex {};

#define RECORD_EXTENDS(Type, Base)                         \
    using RecordBase = Base;                               \
    static constexpr std::string_view kRecordName = #Type; \
    enum { kFirstField = __COUNTER__ + 1 };                \
    static void VisitField()

#define RECORD(Type) RECORD_EXTENDS(Type, void)

#define FIELD(name, ...)                                                                        \
    name __VA_OPT__(= __VA_ARGS__) FIELD_ZERO_UNLESS##__VA_OPT__(_GIVEN);                       \
    template <class Self, class Visitor>                                                        \
    static void VisitField(FieldIndex<__COUNTER__ - kFirstField>, Self& self, Visitor& visit) { \
        visit(std::string_view(#name), self.name);                                              \
    }                                                                                           \
    static_assert(true)

#define FIELD_ZERO_UNLESS \
    {}
#define FIELD_ZERO_UNLESS_GIVEN

template <class T>
concept Record = requires {
    std::remove_cvref_t<T>::kRecordName;
};

namespace fields_detail {

template <class Type, int Index = 0, class Self, class Visitor>
void VisitFrom(Self& record, Visitor& visit) {
    if constexpr (Index == 0 && !std::is_void_v<typename Type::RecordBase>) {
        VisitFrom<typename Type::RecordBase>(record, visit);
    }
    if constexpr (requires { Type::VisitField(FieldIndex<Index>{}, record, visit); }) {
        Type::VisitField(FieldIndex<Index>{}, record, visit);
        VisitFrom<Type, Index + 1>(record, visit);
    }
}

}  // namespace fields_detail

/// Calls visit(std::string_view name, auto& value) for each field of the record.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    fields_detail::VisitFrom<std::remove_const_t<T>>(record, visit);
}
