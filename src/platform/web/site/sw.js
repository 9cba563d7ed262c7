'use strict';
// Plays offline after the first visit: every file of the site is kept in one cache named after the
// build, served from there first, and replaced whole when a new build is published.
const CACHE = 'radarline-@VERSION@';
const FILES = ['./', 'index.html', 'page.js', 'radarline.js', 'radarline.wasm', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) {
    return;
  }
  // The game's options ride in the address (?arg=...); the page is the same file whatever they are.
  event.respondWith(caches.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request)));
});
