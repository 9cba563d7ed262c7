'use strict';
// Plays offline after the first visit: every file of the site is kept in one cache named after the
// build and the site's scope, served from there first, and replaced whole when a new build is
// published. Other caches of the origin (another app, another copy of the game elsewhere on the same
// host) are not this worker's to touch.
const OWN = `radarline ${self.registration.scope} `;
const CACHE = OWN + '@VERSION@';
const FILES = ['./', 'index.html', 'page.js', 'radarline.js', 'radarline.wasm', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  // Straight from the server: a copy from the browser's HTTP cache could be an older build's file, which
  // a cache named after the new build would then keep for good.
  const fresh = FILES.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(OWN) && name !== CACHE)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) {
    return;
  }
  // The page is the same file whatever its address's query holds.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
