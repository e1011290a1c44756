/*
 * Writes a program as a plain sequence of fields: a magic and a version, the variables, then one
 * program with its statements. Counts stand before their lists, so that a reader knows how much
 * follows. The order of the calls is the file format.
 */
#include "script/qzs.h"

#include "base/byte_writer.h"
#include "base/numbers.h"
#include "base/text.h"

namespace qz {
namespace {

constexpr std::string_view kMagic = "QZS ";
constexpr int32_t kVersion = 2003050;

// The format has room for text variables and for several named programs. The language has neither.
constexpr int32_t kNumberType = 0;
constexpr int32_t kProgramCount = 1;
constexpr std::string_view kProgramName;

constexpr size_t kReservedBytes = 20;

void WriteStatement(ByteWriter& out, const ScriptStatement& statement) {
    out.I32(static_cast<int32_t>(statement.opcode));
    // Arguments and references are written in full whether or not the opcode uses them, so the
    // layout doesn't depend on the opcode.
    for (const float argument : statement.arguments)
        out.F32(argument);
    out.Text(statement.text, kLongField);
    out.Zeros(kReservedBytes);
    for (const int32_t reference : statement.references)
        out.I32(reference);
}

}  // namespace

Bytes WriteQzs(const ScriptProgram& program) {
    ByteWriter out;
    out.Raw(AsBytes(kMagic));
    out.I32(kVersion);

    out.I32(CountOf(program.variables));
    // The order matters: a statement's references are indexes into this list.
    for (const std::string& name : program.variables) {
        out.Text(name, kLongField);
        out.I32(kNumberType);
        out.F32(0.0f);
    }

    out.I32(kProgramCount);
    out.Text(kProgramName, kLongField);
    out.I32(CountOf(program.statements));
    for (const ScriptStatement& statement : program.statements)
        WriteStatement(out, statement);
    return *out.Finish();
}

}  // namespace qz
