// The game's offline copy. Each build has a cache of its own, named by the build's
// stamp (tools/web-build writes it in): a new build's worker fills its cache beside the
// old one, takes over when no page of the old build is left open, and then drops the
// old cache, so a page never mixes the files of two builds.
'use strict';
const kBuild = '@BUILD@';
const kCache = 'emberdeck-' + kBuild;
// What a first start needs; a language's own fonts are kept once they were loaded.
const kStart = ['./', 'index.html', 'emberdeck.js.gz', 'emberdeck.wasm.gz', 'emberdeck.data.gz',
  'emberdeck-world-lite.js', 'emberdeck-world-lite.data.gz', 'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kStart)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((n) => n.startsWith('emberdeck-') && n !== kCache)
    .map((n) => caches.delete(n)))).then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's flags are in its address; the page itself is the same for all of them.
  const key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(caches.open(kCache).then((cache) => cache.match(key, { ignoreSearch: true })
    .then((hit) => hit || fetch(request).then((response) => {
      if (response.ok && response.type === 'basic') cache.put(request, response.clone());
      return response;
    }))));
});
