// The site's service worker, after the two lines that the build puts before
// it (`version`, `files`): it keeps the site's files in a cache named after
// them, so that the installed page opens without a network, and answers
// from that cache first. A new build is a new cache, and the old one goes.
// It asks for nothing but the site's own files.
'use strict';

const cacheName = `quiravel-${version}`;
const scope = new URL('./', self.location).href;
const kept = files.map((file) => new URL(file, scope).href);

// A page may not be answered with the response of a redirect (a host that
// sends the folder on to its index.html): such a one is kept as its body.
const fresh = async (url) => {
  const response = await fetch(url, { cache: 'reload' });
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  if (!response.redirected) return response;
  return new Response(await response.blob(), { status: 200, headers: response.headers });
};

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    await Promise.all(kept.map(async (url) => cache.put(url, await fresh(url))));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith('quiravel-') && name !== cacheName)
      .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  // The page, by its folder's address or by its own name.
  if (request.mode === 'navigate' && url.href === new URL('index.html', scope).href) {
    url.href = scope;
  }
  if (!kept.includes(url.href)) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    return (await cache.match(url.href)) ?? fetch(request);
  })());
});
