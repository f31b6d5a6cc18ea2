import { describe, expect, it } from 'vitest';
import { readFiledonVideo } from './filedon';

function playerPage(state: string | null): Document {
  const doc = document.implementation.createHTMLDocument('Filedon');
  const app = doc.createElement('div');
  app.id = 'app';
  if (state !== null) app.setAttribute('data-page', state);
  doc.body.append(app);
  return doc;
}

function state(props: unknown): string {
  return JSON.stringify({ component: 'Embed', props });
}

const VIDEO = 'https://cdn.filedon.test/v/abc.mp4?token=1';

describe('readFiledonVideo', () => {
  it.each([
    ['an mp4 file', state({ url: VIDEO, files: { mime_type: 'video/mp4' } }), VIDEO],
    ['a missing type', state({ url: VIDEO, files: {} }), VIDEO],
    ['missing files', state({ url: VIDEO }), VIDEO],
    ['a type that is not text', state({ url: VIDEO, files: { mime_type: 4 } }), VIDEO],
    ['another type', state({ url: VIDEO, files: { mime_type: 'video/x-matroska' } }), null],
    ['an http address', state({ url: 'http://cdn.filedon.test/v/abc.mp4' }), null],
    ['an address that is not text', state({ url: 42 }), null],
    ['no props', JSON.stringify({ component: 'Embed' }), null],
    ['an attribute that is not JSON', '{"props": {"url": ', null],
    ['JSON null', 'null', null],
    ['no data-page element', null, null],
  ])('%s', (_, attribute, expected) => {
    expect(readFiledonVideo(playerPage(attribute))).toBe(expected);
  });

  it('reads the first element carrying the page state', () => {
    const doc = playerPage(state({ url: VIDEO }));
    const later = doc.createElement('div');
    later.setAttribute('data-page', state({ url: 'https://cdn.filedon.test/other.mp4' }));
    doc.body.append(later);
    expect(readFiledonVideo(doc)).toBe(VIDEO);
  });
});
