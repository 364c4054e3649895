{
 "name": "PetAttrGridContainer",
 "components": [
  {
   "type": "UIWidget",
   "width": 480,
   "height": 90
  }
 ],
 "children": [
  {
   "name": "AttrScrollView",
   "components": [
    {
     "type": "UIPanel",
     "clipping": "SoftClip",
     "clipSize": [
      480,
      90
     ]
    },
    {
     "type": "UIScrollView",
     "movement": "Horizontal"
    }
   ],
   "children": [
    {
     "name": "Grid",
     "components": [
      {
       "type": "UIGrid",
       "arrangement": "Horizontal",
       "sorting": "Alphabetic",
       "cellWidth": 70,
       "cellHeight": 80
      }
     ]
    },
    {
     "name": "petAttrItem",
     "components": [
      {
       "type": "UIWidget",
       "width": 60,
       "height": 80
      }
     ],
     "children": [
      {
       "name": "PetAttrSprite",
       "components": [
        {
         "type": "UISprite",
         "atlas": "FightAttrAtlas",
         "spriteName": "Pet1",
         "width": 48,
         "height": 48
        }
       ],
       "children": [
        {
         "name": "PetAttrLabel",
         "position": [
          0,
          -34,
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
     ]
    }
   ]
  }
 ]
}
