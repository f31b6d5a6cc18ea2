// A default player on the anime source's own stream host does not play in the app's frame.
const fragment: unknown = import.meta.env.SNL_OWN_STREAM_HOST_FRAGMENT;

export const OWN_STREAM_HOST_FRAGMENT =
  typeof fragment === 'string' && fragment.trim() ? fragment.trim() : 'desustream';
