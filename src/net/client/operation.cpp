#include "net/client/operation.h"

#include <fmt/format.h>

#include "base/log.h"

namespace {

using google::protobuf::FieldDescriptor;

/// A message is logged as its size and the shape of its fields: numbers by value, texts by length,
/// lists by count. Writing out whole replies took a busy frame 15% of its time, and a text may be
/// the account's credential, which must never reach the log.
void AddSummary(const google::protobuf::Message& message, std::string& summary) {
    const google::protobuf::Reflection& reflection = *message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    reflection.ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        summary += summary.empty() || summary.back() == '{' ? "" : " ";
        summary += field->name();
        if (field->is_repeated()) {
            summary += fmt::format("[{}]", reflection.FieldSize(message, field));
            continue;
        }
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                summary += fmt::format("={}", reflection.GetInt32(message, field));
                break;
            case FieldDescriptor::CPPTYPE_INT64:
                summary += fmt::format("={}", reflection.GetInt64(message, field));
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                summary += fmt::format("={}", reflection.GetUInt32(message, field));
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                summary += fmt::format("={}", reflection.GetUInt64(message, field));
                break;
            case FieldDescriptor::CPPTYPE_DOUBLE:
                summary += fmt::format("={}", reflection.GetDouble(message, field));
                break;
            case FieldDescriptor::CPPTYPE_FLOAT:
                summary += fmt::format("={}", reflection.GetFloat(message, field));
                break;
            case FieldDescriptor::CPPTYPE_BOOL:
                summary += fmt::format("={}", reflection.GetBool(message, field));
                break;
            case FieldDescriptor::CPPTYPE_ENUM:
                summary += fmt::format("={}", reflection.GetEnumValue(message, field));
                break;
            case FieldDescriptor::CPPTYPE_STRING:
                summary += fmt::format(
                    "({} bytes)", reflection.GetStringReference(message, field, nullptr).size());
                break;
            case FieldDescriptor::CPPTYPE_MESSAGE:
                summary += '{';
                AddSummary(reflection.GetMessage(message, field), summary);
                summary += '}';
                break;
        }
    }
}

std::string Summary(const google::protobuf::Message& message) {
    std::string summary;
    AddSummary(message, summary);
    return summary;
}

}  // namespace

void LogRequest(const std::string& method, const google::protobuf::Message& up) {
    Log::Info("SendToServer=>###{}###=>{}", method, Summary(up));
}

void LogReply(const std::string& method, const google::protobuf::Message& down) {
    Log::Info("ReceivedFromServer<=&&&&{}&&&&&<={}", method, Summary(down));
}
