// Served with its site (its manifest beside it), the page links its
// manifest and has the service worker beside it keep the site for offline
// use. From disk (where a manifest has no origin to be read from), or alone
// on a server, it links no manifest and registers nothing.
'use strict';

(() => {
  const named = document.querySelector('meta[name="quiravel-manifest"]');
  if (!named || !/^https?:$/.test(location.protocol)) return;
  const link = document.createElement('link');
  link.rel = 'manifest';
  link.href = named.content;
  document.head.append(link);
  if (!('serviceWorker' in navigator)) return;
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the page works as well, only not offline.
    });
  });
})();
