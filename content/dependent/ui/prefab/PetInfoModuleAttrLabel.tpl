{
 "name": "PetInfoModuleAttrLabel",
 "components": [
  {
   "type": "UIWidget",
   "width": 300,
   "height": 30
  }
 ],
 "children": [
  {
   "name": "FromLabel",
   "position": [
    -100,
    0,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "width": 160,
     "height": 30,
     "fontSize": 22
    }
   ]
  },
  {
   "name": "ToLabel",
   "position": [
    40,
    0,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "width": 160,
     "height": 30,
     "fontSize": 22
    }
   ]
  },
  {
   "name": "AddLabel",
   "position": [
    120,
    0,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "width": 160,
     "height": 30,
     "fontSize": 22
    }
   ]
  }
 ]
}
