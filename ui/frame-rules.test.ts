// @vitest-environment node
import { ESLint } from 'eslint';
import { describe, expect, it } from 'vitest';

// Any of these gives a frame our origin, and code in it reaches the bridge through the parent.
const SAME_ORIGIN_FRAMES = [
  '<iframe srcDoc="<script>parent.Function(1)()</script>" />',
  'frame.srcdoc = html;',
  "frame.setAttribute('srcdoc', html);",
  'document.write(html);',
  'frame.contentWindow?.document.write(html);',
  'frame.contentDocument?.body.append(node);',
  "frame.src = 'about:blank';",
  '<iframe src={`about:srcdoc`} />',
];

describe('the interface lint', () => {
  const eslint = new ESLint();

  it('forbids every way of writing a document into a frame', { timeout: 60_000 }, async () => {
    const results = await Promise.all(
      SAME_ORIGIN_FRAMES.map((code) => eslint.lintText(`${code}\n`, { filePath: 'ui/screens/watch/Player.tsx' })),
    );
    results.forEach(([result], index) => {
      const messages = result?.messages.map((message) => message.message) ?? [];
      expect(messages, SAME_ORIGIN_FRAMES[index]).toContainEqual(expect.stringContaining('only through an https src'));
    });
  });

  it('lets an https src through', { timeout: 60_000 }, async () => {
    const [result] = await eslint.lintText(
      'export const Player = ({ url }: { url: string }) => <iframe src={url} title="Pemutar" />;\n',
      { filePath: 'ui/screens/watch/Player.tsx' },
    );
    expect(result?.messages).toEqual([]);
  });
});
