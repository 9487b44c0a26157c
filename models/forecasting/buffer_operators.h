// The buffer operators applied to a series before a model is fitted: the
// weakening ones (AWBO, WAWBO, WGAWBO) damp a series' growth or decay, the
// strengthening ones (ASBO, WASBO) sharpen it. Each keeps the last value,
// x_d(n) = x(n), and may be applied twice (XD²). One table row per operator
// names it for quorvant-cli, the report and the 模型比较 window.
#pragma once

#include <span>
#include <string>
#include <vector>

// One buffer operator.
struct BufferOperatorDef {
    const char* name;        // quorvant-cli name, e.g. "awbo"
    const wchar_t* title;    // e.g. L"平均弱化缓冲算子AWBO"
    bool weighted;           // takes one weight per value it sees
    bool weakening;          // weakening (else strengthening)
    const wchar_t* formula;  // the defining equation, as the report prints it
    // x_d(k) of x(1 ... n), k = 1 ... n; w the weights (n of them, or empty).
    void (*apply)(const double* x, const double* w, int n, double* out);
    // The report's line for x_d(k) without its value, e.g. L"(x(2)+...+x(5))/4".
    void (*term)(std::wstring& line, int k, int n);
};

// Every operator, in the order the usage line and the window list them.
std::span<const BufferOperatorDef> BufferOperators();
// The operator called `name`, or null.
const BufferOperatorDef* FindBufferOperator(const std::string& name);
// "awbo|wawbo|...": every operator's name.
std::string BufferOperatorNames();

// The buffer step of a run: the operator (null: none), how often it is
// applied and its weights (empty for an unweighted operator).
struct BufferSpec {
    const BufferOperatorDef* op = nullptr;
    int times = 1;  // 1 or 2
    std::vector<double> weights;
    bool On() const { return op != nullptr; }
};

// Reads "OP" or "OP:2" into `choice` (its weights untouched); false when the
// operator is unknown or the count is not 1 or 2.
bool ReadBufferChoice(const std::string& text, BufferSpec& choice);

// The checks of the buffer step for applications to `seen` values (the fit
// sample) and to windows of `window` values (0: none; a window takes the
// last weights): empty when usable, else the message (Chinese).
std::wstring CheckBuffer(const BufferSpec& choice, int seen, int window = 0);

// The series after `choice.times` applications of the operator to x(1 ... n).
// Weights are matched to the values from the end: the last weight belongs
// to the last value seen, so a window shorter than the list takes its last
// weights. With no operator, x itself.
std::vector<double> ApplyBuffer(const BufferSpec& choice, const double* x, int n);
inline std::vector<double> ApplyBuffer(const BufferSpec& choice, const std::vector<double>& x) {
    return ApplyBuffer(choice, x.data(), static_cast<int>(x.size()));
}
