export function ReaderPage() {
  return <h1 className="page-title">Baca chapter</h1>;
}
