// YOMIRAN_INLINE_CALLS before a function definition asks the compiler to
// inline every call inside the function, as deep as the calls go (GCC and
// Clang; nothing elsewhere). For the few hot functions whose callbacks and
// small helpers the compiler would otherwise call out of line: inlined, their
// constants fold and their state stays in registers.
#ifndef YOMIRAN_BASE_INLINE_CALLS_H_
#define YOMIRAN_BASE_INLINE_CALLS_H_

#if defined(__GNUC__) || defined(__clang__)
#define YOMIRAN_INLINE_CALLS __attribute__((flatten))
#else
#define YOMIRAN_INLINE_CALLS
#endif

#endif  // YOMIRAN_BASE_INLINE_CALLS_H_
