/*
 * Runs one set of null checks over a raw pointer, a unique_ptr and a shared_ptr to const. Each
 * References specialization supplies a missing and a present reference of its kind, and the typed
 * tests draw both from it. LogCapture then shows which checks stay silent and which write a line,
 * and at what level.
 */
#include "core/extensions/ObjectExtension.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using General::Extensions::ObjectExtension;
using Veltra::LogType;
using Veltra::Testing::LogCapture;

struct Collaborator {
    int value = 0;
};

// The same tests for every kind of reference the game holds to an optional collaborator.
template <typename Reference>
struct References;

template <>
struct References<Collaborator*> {
    static Collaborator* Missing() { return nullptr; }
    // The object is static so that the pointer stays valid after the return; later calls hand out
    // the same object.
    static Collaborator* Present() {
        static Collaborator collaborator;
        return &collaborator;
    }
};

template <>
struct References<std::unique_ptr<Collaborator>> {
    static std::unique_ptr<Collaborator> Missing() { return nullptr; }
    static std::unique_ptr<Collaborator> Present() { return std::make_unique<Collaborator>(); }
};

template <>
struct References<std::shared_ptr<const Collaborator>> {
    static std::shared_ptr<const Collaborator> Missing() { return nullptr; }
    // The pointer made here is to a non-const object and converts to the const one on return.
    static std::shared_ptr<const Collaborator> Present() { return std::make_shared<Collaborator>(); }
};

template <typename Reference>
class ObjectExtensionTest : public testing::Test {};

using ReferenceKinds =
    testing::Types<Collaborator*, std::unique_ptr<Collaborator>, std::shared_ptr<const Collaborator>>;
// Every typed test below runs once for each listed kind; a new kind also needs its own References
// specialization, as the primary template is only declared.
TYPED_TEST_SUITE(ObjectExtensionTest, ReferenceKinds);

TYPED_TEST(ObjectExtensionTest, PlainTestsAnswerWithoutWritingAnything) {
    LogCapture log;
    const auto missing = References<TypeParam>::Missing();
    const auto present = References<TypeParam>::Present();

    EXPECT_TRUE(ObjectExtension::IsNull(missing));
    EXPECT_FALSE(ObjectExtension::IsNull(present));
    EXPECT_FALSE(ObjectExtension::NotNull(missing));
    EXPECT_TRUE(ObjectExtension::NotNull(present));
    EXPECT_TRUE(log.Empty()) << log;
}

TYPED_TEST(ObjectExtensionTest, IsNullWithAMessageWritesItAsInformationOnlyWhenMissing) {
    LogCapture log;

    // The reference is a temporary, so the check must accept one; a smart pointer made here lives
    // until the statement ends.
    EXPECT_FALSE(ObjectExtension::IsNull(References<TypeParam>::Present(), "no booster button"));
    EXPECT_TRUE(log.Empty()) << log;
    // The same message was passed for the present reference, so the single line expected below can
    // only come from this call.
    EXPECT_TRUE(ObjectExtension::IsNull(References<TypeParam>::Missing(), "no booster button"));

    EXPECT_THAT(log.Lines(), testing::ElementsAre(Veltra::Testing::LogLine(LogType::Log, "no booster button")));
}

TYPED_TEST(ObjectExtensionTest, LoggingTestsWarnObjectIsNullOnlyWhenMissing) {
    LogCapture log;
    const auto missing = References<TypeParam>::Missing();
    const auto present = References<TypeParam>::Present();

    EXPECT_FALSE(ObjectExtension::LogIfNull(present));
    EXPECT_TRUE(ObjectExtension::LogNotNull(present));
    EXPECT_TRUE(log.Empty()) << log;

    EXPECT_TRUE(ObjectExtension::LogIfNull(missing));
    EXPECT_FALSE(ObjectExtension::LogNotNull(missing));
    // LogIfNull and LogNotNull return opposite answers but warn alike, one line each for the
    // missing reference. The size check then rules out lines of another kind.
    EXPECT_EQ(log.Count(LogType::Warning, "Object is null."), 2u) << log;
    EXPECT_EQ(log.Size(), 2u) << log;
}

}  // namespace
