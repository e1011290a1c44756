/*
 * Runs a compiled program one frame at a time. RunScriptFrame fetches statements by line number
 * and hands them to Execute, which changes variables, moves the current line, edits models in
 * their slots or calls the host. Image requests gather in the runtime's queue until the next frame
 * clears it. The position and the variables stay in the ScriptRuntime between frames, so a script
 * resumes where it stopped.
 */
#include "script/interpreter.h"

#include "base/numbers.h"
#include "render/image_slots.h"

namespace qz {
namespace {

using enum ScriptOpcode;

// A statement's fields, read with the variables' values of the moment.
struct Operands {
    const ScriptStatement& statement;
    const ScriptRuntime& runtime;

    // For fields that the compiler fills with a plain number, such as jump targets; a variable
    // reference is not looked at.
    int Constant(int field) const { return TruncateToInt(statement.arguments[field]); }
    float Real(int field) const {
        const int variable = statement.references[field];
        return variable == kNoVariable ? statement.arguments[field] : runtime.values[variable];
    }
    int Integer(int field) const { return TruncateToInt(Real(field)); }
    Vec3 Vector(int first) const { return {Real(first), Real(first + 1), Real(first + 2)}; }
};

// In 64 bits, where the least integer can be divided by -1.
float Remainder(int64_t dividend, int64_t divisor) {
    // The result takes the dividend's sign: -7 and 3 give -1. A divisor of 0 gives 0, since
    // integer division by it is undefined.
    return divisor == 0 ? 0.0f : static_cast<float>(dividend % divisor);
}

float Calculate(const Operands& operands) {
    switch (static_cast<ScriptOperator>(operands.Constant(3))) {
    case ScriptOperator::ADD:
        return operands.Real(2) + operands.Real(4);
    case ScriptOperator::SUBTRACT:
        return operands.Real(2) - operands.Real(4);
    case ScriptOperator::MULTIPLY:
        return operands.Real(2) * operands.Real(4);
    case ScriptOperator::DIVIDE:
        return operands.Real(2) / operands.Real(4);
    case ScriptOperator::REMAINDER:
        // Both sides lose their fraction first, so 7.9 % 3.5 is worked out as 7 % 3, which is 1.
        return Remainder(operands.Integer(2), operands.Integer(4));
    default:
        // A second `=` in place of the sign, as in `x = a = b`, ends here: field 0 refers to the
        // target, so x keeps its value.
        return operands.Real(0);
    }
}

bool Holds(const Operands& operands) {
    switch (static_cast<ScriptComparison>(operands.Constant(2))) {
    case ScriptComparison::EQUAL:
        // Comparisons ignore fractions: 2.9 equals 2, and is not greater than 2.
        return operands.Integer(1) == operands.Integer(3);
    case ScriptComparison::GREATER:
        return operands.Integer(1) > operands.Integer(3);
    case ScriptComparison::LESS:
        return operands.Integer(1) < operands.Integer(3);
    default:
        return true;
    }
}

bool IsImageHandle(int handle) {
    return handle >= 0 && handle < kImageSlotCount;
}

void QueueImageDraw(ScriptRuntime& runtime, ImageDrawRequest request) {
    // A request with a handle out of range, or one beyond the queue's limit, is dropped without a
    // message.
    if (IsImageHandle(request.handle) && CountOf(runtime.imageQueue) < kMaxImageDrawRequests)
        runtime.imageQueue.push_back(request);
}

void ChangeModel(PolyModel& model, const Operands& operands) {
    switch (operands.statement.opcode) {
    case POLY_POS:
        model.placement.position = operands.Vector(2);
        break;
    case POLY_ANG:
        model.placement.angles = operands.Vector(2);
        break;
    case POLY_SIZE:
        model.placement.scale = operands.Vector(2);
        break;
    case POLY_LIGHT:
        model.draw.lighting = operands.Integer(2) != 0;
        break;
    case POLY_MOTION:
        SelectMotion(model, operands.Integer(2));
        break;
    case POLY_VB:
        // A number outside the range of modes leaves the model's mode unchanged.
        if (const auto mode = static_cast<PolyVertexBufferMode>(operands.Integer(2));
            mode >= VBMODE_ARRAYS && mode <= VBMODE_BONE_PAIRS)
            SetPolyModelVertexBufferMode(model, mode);
        break;
    default:
        break;
    }
}

// The runtime already points at the next line.
void Execute(const ScriptStatement& statement, ScriptRuntime& runtime, PolyModelSlots& models,
             const ScriptHost& host) {
    const Operands operands{statement, runtime};
    switch (statement.opcode) {
    case ASSIGN:
        runtime.values[operands.Constant(0)] = statement.arguments[2];
        return;
    case ARITHMETIC:
        runtime.values[statement.references[0]] = Calculate(operands);
        return;
    case IF:
        // A true condition runs on into the block, whose `End` line does nothing; a false one
        // continues at the line that the compiler stored.
        if (!Holds(operands))
            runtime.currentLine = operands.Constant(4);
        return;
    case KEY:
        if (!host.isKeyDown(static_cast<ui::Key>(operands.Constant(1))))
            runtime.currentLine = operands.Constant(2);
        return;
    case GO:
        runtime.currentLine = operands.Constant(1);
        return;
    case FONT:
        return host.queueText({operands.Constant(0), operands.Constant(1)}, statement.text);
    case FOLDER:
        return host.changeFolder(statement.text);
    case IMG_LOAD:
        if (IsImageHandle(operands.Constant(0)))
            host.loadImage(operands.Constant(0), statement.text);
        return;
    case IMG_DRAW:
        return QueueImageDraw(runtime, {operands.Constant(1), {operands.Integer(2), operands.Constant(3)}});
    case POLY_LOAD:
        if (IsIndexOf(operands.Constant(1), models))
            host.loadModel(operands.Constant(1), statement.text);
        return;
    case POLY_POS:
    case POLY_ANG:
    case POLY_SIZE:
    case POLY_LIGHT:
    case POLY_MOTION:
    case POLY_VB:
        // When the slot lookup gives no model, the statement has no effect.
        if (PolyModel* model = RecordIn(models, operands.Constant(1)))
            ChangeModel(*model, operands);
        return;
    case CAMERA_S:
        return host.setCameraEye(operands.Vector(1));
    case CAMERA_E:
        return host.setCameraTarget(operands.Vector(1));
    case LIGHT_POS:
        return host.setLightPosition(operands.Vector(1));
    default:
        return;
    }
}

}  // namespace

ScriptRuntime StartScript(ScriptProgram program) {
    return {.program = std::move(program), .running = true};
}

void RunScriptFrame(ScriptRuntime& runtime, PolyModelSlots& models, const ScriptHost& host) {
    const std::vector<ScriptStatement>& statements = runtime.program.statements;
    // Requests last for one frame, so a script must ask for its images again in the next.
    runtime.imageQueue.clear();
    // The end is seen before the frame's budget, so a program of as many lines as the budget ends in one
    // frame.
    for (int executed = 0;; ++executed) {
        // This also catches a jump past the last line, such as a false `If` without an `End` on
        // the final line.
        if (!IsIndexOf(runtime.currentLine, statements)) {
            runtime.running = false;
            return;
        }
        // A loop without a ScreenDraw is cut off here and goes on from currentLine in the next
        // frame, so it can't hold up the application for ever.
        if (executed == kStatementsPerFrame)
            return;
        const ScriptStatement& statement = statements[runtime.currentLine++];
        if (statement.opcode == SCREEN_DRAW)
            return;
        Execute(statement, runtime, models, host);
    }
}

}  // namespace qz
