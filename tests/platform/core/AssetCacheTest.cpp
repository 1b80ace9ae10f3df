// The asset cache: one load per name whichever thread asks first, misses remembered, and loaders
// that ask the cache for another name.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/AssetCache.h"

using engine::AssetCache;

TEST(AssetCache, ThreadsAskingForOneNameShareOneLoad) {
  AssetCache<int> cache;
  std::atomic<int> loads{0};
  std::vector<std::shared_ptr<int>> got(8);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < got.size(); ++t)
    threads.emplace_back([&, t] {
      got[t] = cache.GetOrLoad("reloj", [&] {
        ++loads;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // others arrive meanwhile
        return std::make_shared<int>(7);
      });
    });
  for (auto& th : threads) th.join();
  EXPECT_EQ(loads, 1);
  for (auto& p : got) EXPECT_EQ(p, got[0]);
  ASSERT_NE(got[0], nullptr);
  EXPECT_EQ(*got[0], 7);
}

TEST(AssetCache, AMissIsRememberedAndALoaderMayAskForAnotherName) {
  AssetCache<int> cache;
  int loads = 0;
  auto missing = [&] {
    ++loads;
    return std::shared_ptr<int>();
  };
  EXPECT_EQ(cache.GetOrLoad("rota", missing), nullptr);
  EXPECT_EQ(cache.GetOrLoad("rota", missing), nullptr);
  EXPECT_EQ(loads, 1);
  std::shared_ptr<int> held;
  EXPECT_TRUE(cache.TryGet("rota", &held));
  EXPECT_FALSE(cache.TryGet("nunca", &held));
  // A name that falls back to another, loaded from inside its own load.
  auto fallback = cache.GetOrLoad("alias", [&] { return cache.GetOrLoad("base", [] { return std::make_shared<int>(1); }); });
  EXPECT_EQ(fallback, cache.Find("base"));
  // Cleared, the cache forgets; what was handed out lives on.
  auto kept = cache.Find("base");
  cache.Clear();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(*kept, 1);
  EXPECT_EQ(cache.GetOrLoad("rota", missing), nullptr);
  EXPECT_EQ(loads, 2);
}
