// The window caption and version of the program.
extern const wchar_t kQuorvantCaption[] = L"Quorvant V1.0.2.1";
