#pragma once

// Which sanitizer this test program is built with, for the few tests that cannot run under
// one. gcc defines __SANITIZE_ADDRESS__ and __SANITIZE_THREAD__; clang answers
// __has_feature.

#if defined(__has_feature)
#define ARBOLUX_HAS_FEATURE(feature) __has_feature(feature)
#else
#define ARBOLUX_HAS_FEATURE(feature) 0
#endif

#if defined(__SANITIZE_ADDRESS__) || ARBOLUX_HAS_FEATURE(address_sanitizer)
inline constexpr bool AddressSanitizerBuild = true;
#else
inline constexpr bool AddressSanitizerBuild = false;
#endif

#if defined(__SANITIZE_THREAD__) || ARBOLUX_HAS_FEATURE(thread_sanitizer)
inline constexpr bool ThreadSanitizerBuild = true;
#else
inline constexpr bool ThreadSanitizerBuild = false;
#endif

#undef ARBOLUX_HAS_FEATURE

/// Both reserve terabytes of address space for their shadow memory when a program starts:
/// such a program cannot start under a limit of its address space (RLIMIT_AS).
inline constexpr bool SanitizerReservesAddressSpace = AddressSanitizerBuild || ThreadSanitizerBuild;
